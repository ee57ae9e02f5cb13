cmake_minimum_required(VERSION 3.20)
# Preprocesses one include of each header of SEEN and UNSEEN with the include folders INCLUDES
# (lists separated by "|"): each of SEEN must be found, each of UNSEEN must not be.
string(REPLACE "|" ";" includes "${INCLUDES}")
string(REPLACE "|" ";" seen "${SEEN}")
string(REPLACE "|" ";" unseen "${UNSEEN}")
list(TRANSFORM includes PREPEND "-I")
file(MAKE_DIRECTORY ${WORK})

set(faults "")
foreach(header ${seen} ${unseen})
  string(MAKE_C_IDENTIFIER "${header}" probe)
  file(WRITE ${WORK}/${probe}.cpp "#include \"${header}\"\n")
  execute_process(
    COMMAND ${COMPILER} -std=c++20 -E ${includes} ${WORK}/${probe}.cpp
    OUTPUT_QUIET
    ERROR_VARIABLE error
    RESULT_VARIABLE status)
  if(header IN_LIST seen AND NOT status EQUAL 0)
    string(APPEND faults "  ${header} is not found, or does not preprocess:\n${error}\n")
  elseif(header IN_LIST unseen)
    if(status EQUAL 0)
      string(APPEND faults "  ${header} is found, though its room is not below this one\n")
    elseif(NOT error MATCHES "${header}: No such file" # as g++ says it
           AND NOT error MATCHES "'${header}' file not found") # as clang++ says it
      string(APPEND faults "  ${header} fails otherwise than by not being found:\n${error}\n")
    endif()
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "The room's sources see the platform otherwise than its floor says:\n${faults}")
endif()
