# Reads the sources of window/, session/, core/ and files/ into a copy of the English
# translation file as lupdate would, and fails on any text that has no
# translation there, and on any translation no source marks, which the
# update_translations target would drop (the page's own words are marked in
# session/words/page_words.h).
# cmake -DLUPDATE=… -DROOT=… -DTS=… -DWORK=… -P translations_complete.cmake
file(MAKE_DIRECTORY ${WORK})
file(COPY_FILE ${TS} ${WORK}/zelmar_en.ts)
execute_process(
  COMMAND ${LUPDATE} ${ROOT}/window ${ROOT}/session ${ROOT}/core ${ROOT}/files -I ${ROOT} -extensions cpp,h -source-language ru -target-language en
          -locations none -no-obsolete -ts ${WORK}/zelmar_en.ts
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${output}")
endif()
if(output MATCHES "Removed ([0-9]+) obsolete")
  message(FATAL_ERROR "${CMAKE_MATCH_1} translations in ${TS} are marked in no source that update_translations "
                      "reads, so it would drop them: mark the words only the page says in "
                      "session/words/page_words.h, or remove those no longer said:\n${output}")
endif()
file(READ ${WORK}/zelmar_en.ts ts)
string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"unfinished\">" missing "${ts}")
list(LENGTH missing count)
if(count GREATER 0)
  string(REPLACE ";" "\n" missing "${missing}")
  message(FATAL_ERROR "${count} texts of window/, session/, core/ and files/ have no English translation; run the "
                      "update_translations target and translate them in ${TS}:\n${missing}")
endif()
message(STATUS "every text of window/, session/, core/ and files/ has its English translation")
