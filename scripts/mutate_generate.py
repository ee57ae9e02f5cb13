#!/usr/bin/env python3
"""Makes one-line faults by rule over the C and C++ sources of the given folders.

Prints one fault a line, tab-separated: folder, file, line number, rule, the line as it is, the
line with the fault, and the reason when tests/mutations-equivalent.tsv holds the fault as one no
input can tell apart (empty otherwise). The same tree gives the same faults in the same order.

A folder whose own files hold no source is split into its subfolders, so that `platform` reports
room by room. Where a folder gives more than --max faults, the --max whose digests under --seed are
the smallest are kept: a change elsewhere in the folder leaves the others of the sample in place.

Usage: mutate_generate.py [--root DIR] [--max N] [--seed S] [--equivalent FILE] PATH...
"""
import argparse
import hashlib
import os
import re
import subprocess
import sys

SOURCE_ENDINGS = (".c", ".cpp", ".h")

RELATIONAL = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "=="}
# Binary operators stand between spaces in clang-format's layout; template brackets, shifts,
# arrows and references do not, which is how they are told apart here.
RELATIONAL_RE = re.compile(r"(?<= )(<=|>=|==|!=|<|>)(?= )")
LOGICAL_RE = re.compile(r"(?<= )(&&|\|\|)(?= )")
INTEGER_RE = re.compile(r"(?<![\w.'])(0[xX][0-9A-Fa-f]+|[0-9]+)([uUlL]*)(?![\w.'])")
NOT_RE = re.compile(r"!(?!=)")
BOOL_SWAP = {"true": "false", "false": "true", "TRUE": "FALSE", "FALSE": "TRUE"}
RETURN_BOOL_RE = re.compile(r"\breturn (true|false|TRUE|FALSE);")
RETURN_EXPR_RE = re.compile(r"\breturn ([^;]+);\s*\}?\s*$")
CALL_LINE_RE = re.compile(r"^(\s*)((?:[A-Za-z_]\w*(?:::|\.|->))*([A-Za-z_]\w*))\(.*\);\s*$")
JUMP_RE = re.compile(r"\b(break|continue);")
NOT_CALLS = {"return", "delete", "throw", "sizeof", "static_assert", "if", "while", "for", "switch",
             "case", "do", "else", "new", "using", "typedef", "decltype", "alignof", "co_return",
             "_Static_assert"}


def code_of(lines):
    """Each line with comments, string and character literals blanked, positions kept."""
    in_comment = False
    for text in lines:
        out = list(text)
        i = 0
        while i < len(text):
            if in_comment:
                end = text.find("*/", i)
                stop = len(text) if end < 0 else end + 2
                out[i:stop] = " " * (stop - i)
                in_comment = end < 0
                i = stop
            elif text.startswith("//", i):
                out[i:] = " " * (len(text) - i)
                break
            elif text.startswith("/*", i):
                in_comment = True
            elif text[i] in "\"'":
                quote, j = text[i], i + 1
                while j < len(text) and text[j] != quote:
                    j += 2 if text[j] == "\\" else 1
                out[i + 1:j] = " " * (min(j, len(text)) - i - 1)
                i = j + 1
            else:
                i += 1
        yield "".join(out)


def balanced(code):
    depth = 0
    for c in code:
        depth += {"(": 1, ")": -1}.get(c, 0)
        if depth < 0:
            return False
    return depth == 0


def top_level_has(code, pattern):
    """Whether pattern matches outside any bracket of code."""
    depth, flat = 0, []
    for c in code:
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        flat.append(c if depth == 0 or c in ")]}" else " ")
    return re.search(pattern, "".join(flat)) is not None


def integer_neighbours(literal):
    if literal[:2].lower() == "0x":
        digits = literal[2:]
        case = "x" if digits.lower() == digits and not digits.isdigit() else "X"
        value = int(literal, 16)
        shown = lambda v: literal[:2] + format(v, "0" + str(len(digits)) + case)  # noqa: E731
    else:
        value, shown = int(literal, 10), str
    # Zero and one exchanged are the one less of 1 and the one more of 0; 0 gets no -1.
    return [shown(v) for v in (value + 1, value - 1) if v >= 0]


class BraceTracker:
    """What opened each enclosing brace: a switch, a loop, a scope (namespace, class, extern) or
    another statement or function body."""

    def __init__(self):
        self.stack, self.head, self.parens = [], "", 0

    def innermost_jump_target(self):
        for kind in reversed(self.stack):
            if kind in ("switch", "loop"):
                return kind
        return None

    def in_code(self):
        return bool(self.stack) and self.stack[-1] != "scope"

    def feed(self, code):
        for c in code:
            if c == "(":
                self.parens += 1
            elif c == ")":
                self.parens -= 1
            if self.parens > 0:
                self.head += c
                continue
            if c == "{":
                kind = "other"
                if re.search(r"\bswitch\b", self.head):
                    kind = "switch"
                elif re.search(r"\b(for|while|do)\b", self.head):
                    kind = "loop"
                elif re.search(r"\b(namespace|struct|class|union|enum|extern)\b", self.head) and \
                        ")" not in self.head:
                    kind = "scope"
                self.stack.append(kind)
                self.head = ""
            elif c == "}":
                if self.stack:
                    self.stack.pop()
                self.head = ""
            elif c == ";":
                self.head = ""
            else:
                self.head += c


def faults_of_line(text, code, previous_code, next_code, braces):
    """(rule, faulted line) for each fault the line gives."""
    found = []

    def at(match, replacement, group=0):
        start, end = match.span(group)
        return text[:start] + replacement + text[end:]

    for m in RELATIONAL_RE.finditer(code):
        found.append(("relational", at(m, RELATIONAL[m.group(1)])))
    for m in LOGICAL_RE.finditer(code):
        found.append(("logical", at(m, "||" if m.group(1) == "&&" else "&&")))
    for m in INTEGER_RE.finditer(code):
        for v in integer_neighbours(m.group(1)):
            found.append(("integer", at(m, v, 1)))
    for m in NOT_RE.finditer(code):
        found.append(("not-dropped", at(m, "")))

    call = CALL_LINE_RE.match(code)
    continues = previous_code.rstrip()[-1:] not in ("", ";", "{", "}", ":", ")") and \
        not re.search(r"\belse$", previous_code.rstrip())
    if call and braces.in_code() and call.group(3) not in NOT_CALLS and call.group(2).split("::")[0] not in NOT_CALLS \
            and balanced(code) and not continues and "=" not in code.split("(")[0]:
        found.append(("call-removed", call.group(1) + "{}"))

    for m in RETURN_BOOL_RE.finditer(code):
        found.append(("bool-inverted", at(m, BOOL_SWAP[m.group(1)], 1)))
    ret = RETURN_EXPR_RE.search(code)
    if ret and not RETURN_BOOL_RE.search(code):
        expr = ret.group(1)
        if balanced(expr) and "?" not in expr and not expr.lstrip().startswith("!") and \
                top_level_has(expr, r" (==|!=|<|>|<=|>=|&&|\|\|) "):
            start, end = ret.span(1)
            found.append(("bool-inverted", text[:start] + "!(" + text[start:end] + ")" +
                          text[end:]))

    for m in JUMP_RE.finditer(code):
        # A switch's break before the next label or the switch's end only makes the compiler
        # refuse the fall-through, or changes nothing at all.
        last_in_case = re.match(r"\s*(case\b|default\b|\})", next_code) is not None
        if m.group(1) == "break" and braces.innermost_jump_target() == "switch" and last_in_case:
            continue
        # An empty block, not an empty statement, which the compiler refuses as an if's body.
        found.append(("jump-dropped", at(m, "{}", 0)))
    return [(rule, after) for rule, after in found if after != text]


def faults_of_file(path, shown):
    with open(path, encoding="utf-8", errors="surrogateescape") as f:
        lines = f.read().split("\n")
    codes = list(code_of(lines))
    braces = BraceTracker()
    previous = ""
    for n, (text, code) in enumerate(zip(lines, codes), start=1):
        stripped = code.strip()
        if stripped and not stripped.startswith("#") and "\t" not in text:
            next_code = next((c for c in codes[n:] if c.strip()), "")
            for rule, after in faults_of_line(text, code, previous, next_code, braces):
                yield shown, n, rule, text, after
        braces.feed(code)
        if stripped:
            previous = code
        if stripped.startswith("#"):
            previous = ";"


def tracked_files(root):
    try:
        out = subprocess.run(["git", "-C", root, "ls-files", "-co", "--exclude-standard", "-z"],
                             check=True, capture_output=True).stdout.decode()
        return sorted(p for p in out.split("\0") if p)
    except (subprocess.CalledProcessError, FileNotFoundError):
        found = []
        for top, dirs, files in os.walk(root):
            dirs[:] = [d for d in dirs if d not in (".git", "build")]
            found += [os.path.relpath(os.path.join(top, f), root) for f in files]
        return sorted(found)


def folders_of(paths, sources):
    """The folders to report: each path, or its subfolders where it holds no source itself."""
    folders = []
    for path in paths:
        path = path.strip("/")
        inside = [s for s in sources if s == path or s.startswith(path + "/")]
        if not inside:
            sys.exit(f"mutate_generate.py: no C or C++ source under {path}")
        if any(os.path.dirname(s) == path or s == path for s in inside):
            folders.append(path)
        else:
            folders += sorted({path + "/" + s[len(path) + 1:].split("/")[0] for s in inside})
    return folders


def read_equivalent(path):
    reasons = {}
    if path and os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if not line or line.startswith("#"):
                    continue
                fields = line.split("\t")
                if len(fields) != 4:
                    sys.exit(f"mutate_generate.py: {path}: not four columns: {line}")
                reasons[tuple(fields[:3])] = fields[3]
    return reasons


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=".")
    parser.add_argument("--max", type=int, default=0, help="faults kept a folder (0: all)")
    parser.add_argument("--seed", default="1")
    parser.add_argument("--equivalent")
    parser.add_argument("paths", nargs="+")
    args = parser.parse_args()

    sources = [s for s in tracked_files(args.root) if s.endswith(SOURCE_ENDINGS)]
    equivalent = read_equivalent(args.equivalent)
    for folder in folders_of(args.paths, sources):
        faults = []
        for source in sources:
            if source == folder or source.startswith(folder + "/"):
                faults += faults_of_file(os.path.join(args.root, source), source)
        if args.max and len(faults) > args.max:
            def digest(fault):
                key = "\t".join([args.seed, fault[0], fault[3].strip(), fault[4].strip()])
                return hashlib.sha1(key.encode("utf-8", "surrogateescape")).hexdigest()
            kept = set(sorted(range(len(faults)), key=lambda k: digest(faults[k]))[:args.max])
            faults = [f for k, f in enumerate(faults) if k in kept]
        for source, n, rule, before, after in faults:
            reason = equivalent.get((source, before.strip(), after.strip()), "")
            print("\t".join([folder, source, str(n), rule, before, after, reason]))


if __name__ == "__main__":
    main()
