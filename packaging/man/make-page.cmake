# Makes one manual page, gzipped as Debian keeps them:
#   cmake -DHELP2MAN=... -DPROGRAM=path -DINCLUDE=PROGRAM.h2m -DPAGE=PROGRAM.1 -P make-page.cmake
# help2man reads the program's --help and --version and adds the sections of
# the include file, in UTF-8: the window's captions are Russian.
execute_process(COMMAND ${HELP2MAN} --no-info --locale=C.UTF-8 --include=${INCLUDE} ${PROGRAM}
  OUTPUT_VARIABLE page RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "help2man ${PROGRAM} failed (${status})")
endif()
# help2man makes the "Exit status:" heading of --help a subsection of
# OPTIONS; a manual page gives the exit statuses a section of their own.
string(REPLACE ".SS \"Exit status:\"" ".SH \"EXIT STATUS\"" page "${page}")
file(WRITE ${PAGE} "${page}")
execute_process(COMMAND gzip -9nf ${PAGE} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip ${PAGE} failed (${status})")
endif()
