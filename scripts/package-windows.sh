#!/usr/bin/env bash
# Makes the Windows download: a zip of skelmint.exe (built by scripts/build-windows.sh), the
# shipped template skelmint.dat and icon target.ico, which the program reads from the folder it
# is started in, and README.txt on how to use them. Prints the zip's path as its last line.
# Usage: package-windows.sh [BUILD_DIR]   (the Windows build, default build/windows; the zip goes
#   into it)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
for tool in zip x86_64-w64-mingw32-g++; do
  command -v "$tool" >/dev/null || { bash "$top/scripts/setup.sh" cross package; break; }
done
exe=$(bash "$top/scripts/build-windows.sh" "$@" | tail -n 1)
build=$(dirname "$exe")
version=$(sed -n 's/^project(skelmint VERSION \([0-9.]*\).*/\1/p' "$top/CMakeLists.txt")
[[ -n $version ]] || { echo "package-windows: no version in CMakeLists.txt" >&2; exit 1; }

stage="$build/download"
rm -rf "$stage"
mkdir -p "$stage"
cp "$exe" "$top/data/skelmint.dat" "$top/data/target.ico" "$stage/"
# Windows' own editor wants CR LF.
sed 's/$/\r/' >"$stage/README.txt" <<TEXT
Skelmint $version for Windows

Skelmint writes the skeleton of a simple windowed application for a 16-bit
windowing platform: C source, header, module definition, resource script,
make file and icon.

Unpack this zip into a folder of its own and start skelmint.exe from there:
it reads the template skelmint.dat and the icon target.ico from the folder it
is started in (a double click in Explorer starts it in its own folder).

Make Program (Alt+M) asks for a program name, a directory (relative to that
folder unless you give a whole path; created when missing), a description and
the author's name, then writes NAME.c, NAME.h, NAME.def, NAME.rc, the make
file NAME and the icon NAME.ico into the directory; Cancel in any of its
dialogs writes nothing. Author (Alt+A) changes the author's name, File > About
Skelmint shows the About box, and File > Exit ends the program.

On Linux it runs under Wine, in an X session, from the unpacked folder:
    wine skelmint.exe
(Debian's wine64 package installs it as /usr/lib/wine/wine64).
TEXT
zip_file="$build/skelmint-$version-windows.zip"
rm -f "$zip_file"
(cd "$stage" && zip -q -X "$zip_file" skelmint.exe skelmint.dat target.ico README.txt)
echo "$zip_file"
