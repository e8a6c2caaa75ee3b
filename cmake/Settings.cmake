# Deployment settings: baked into a generated header, overridden at run time
# by an environment variable of the same name. Empty means "not configured".
set(QUORLIN_SETTING_NAMES
  QUORLIN_SERVICE_URL
  QUORLIN_SIGNING_KEY
  QUORLIN_UPDATE_URL
  QUORLIN_CONTACT_EMAIL
  QUORLIN_CONTACT_PHONE
  QUORLIN_CONTACT_WEBSITE
  QUORLIN_EXTRA_CA)
foreach(name IN LISTS QUORLIN_SETTING_NAMES)
  set(${name} "" CACHE STRING "Deployment setting ${name}")
endforeach()

# Packaging settings: written into the installed metainfo only. The homepage
# there is QUORLIN_CONTACT_WEBSITE.
set(QUORLIN_SCREENSHOT_URL "" CACHE STRING "Address of the screenshot software centres show")
