# cmake -DOUT=file -P maintainer_of.cmake   (with DEBEMAIL, DEBFULLNAME as the packager has them)
# Writes the maintainer cmake/DebMaintainer.cmake takes by default.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/DebMaintainer.cmake)
qd4715_default_maintainer(maintainer)
file(WRITE ${OUT} "${maintainer}")
