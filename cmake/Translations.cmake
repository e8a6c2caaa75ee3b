# The English translation: translations/quorlin_en.ts compiled by Qt's
# lrelease into a .qm that the target embeds as the resource
# ":/translations/quorlin_en.qm", so that tests and installed programs alike
# find it.
find_program(QUORLIN_LRELEASE NAMES lrelease-qt6 lrelease
  HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} ${QT6_INSTALL_PREFIX}/lib/qt6/bin
  REQUIRED)
set(QUORLIN_ENGLISH_TS ${CMAKE_SOURCE_DIR}/translations/quorlin_en.ts)

# quorlin_embed_translations(<target>)
function(quorlin_embed_translations target)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_translations)
  set(qm ${folder}/quorlin_en.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${QUORLIN_LRELEASE} -silent ${QUORLIN_ENGLISH_TS} -qm ${qm}
    DEPENDS ${QUORLIN_ENGLISH_TS}
    COMMENT "Compiling the English translation for ${target}")
  qt_add_resources(${target} ${target}_translations PREFIX /translations BASE ${folder} FILES ${qm})
endfunction()
