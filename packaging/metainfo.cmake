# cmake -DIN=... -DOUT=... [-DWEBSITE=URL] [-DSCREENSHOT=URL] -DDEVELOPER=NAME -P metainfo.cmake
# Writes the metainfo with the developer, and the homepage and screenshot
# that the deployment settings give; an empty setting leaves its entry out.
function(xml_text out value)
  string(REPLACE "&" "&amp;" value "${value}")
  string(REPLACE "<" "&lt;" value "${value}")
  string(REPLACE ">" "&gt;" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

xml_text(developer "${DEVELOPER}")
set(QUORLIN_METAINFO_EXTRA "  <developer_name>${developer}</developer_name>\n")
if(WEBSITE)
  xml_text(website "${WEBSITE}")
  string(APPEND QUORLIN_METAINFO_EXTRA "  <url type=\"homepage\">${website}</url>\n")
endif()
if(SCREENSHOT)
  xml_text(screenshot "${SCREENSHOT}")
  string(APPEND QUORLIN_METAINFO_EXTRA "  <screenshots>\n    <screenshot type=\"default\">\n"
    "      <image>${screenshot}</image>\n    </screenshot>\n  </screenshots>\n")
endif()
configure_file(${IN} ${OUT} @ONLY)
