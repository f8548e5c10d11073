# Writes OUT: the page PAGE with its <script src="cobalt.js"> replaced by the script SCRIPT
# itself, so the one file runs when opened from a local disk.
file(READ ${PAGE} page)
file(READ ${SCRIPT} script)
string(FIND "${page}" "<script src=\"cobalt.js\"></script>" at)
if(at LESS 0)
  message(FATAL_ERROR "${PAGE} has no <script src=\"cobalt.js\"></script> to replace")
endif()
string(REPLACE "<script src=\"cobalt.js\"></script>" "<script>\n${script}\n</script>" page "${page}")
file(WRITE ${OUT} "${page}")
