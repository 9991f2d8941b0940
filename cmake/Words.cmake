set(SCOWL_FOLDER /usr/share/dict/scowl CACHE PATH "The folder of SCOWL's word lists")

set(word_script ${PROJECT_SOURCE_DIR}/tools/assets/build_words.py)
set(word_lists ${ASSET_OUTPUT}/words/DefaultWords.txt ${ASSET_OUTPUT}/words/WordGuessAnswers.txt)
file(GLOB word_amendments CONFIGURE_DEPENDS ${ASSET_SOURCES}/words/*.txt)

add_custom_command(OUTPUT ${word_lists}
    COMMAND ${SYSTEM_PYTHON} ${word_script} ${SCOWL_FOLDER} ${ASSET_SOURCES}/words ${ASSET_OUTPUT}/words
    DEPENDS ${word_script} ${word_amendments}
    COMMENT "Making the word lists")
add_custom_target(quillory_words DEPENDS ${word_lists})
add_dependencies(quillory_assets quillory_words)
