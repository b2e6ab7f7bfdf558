# cmake -DCHANGELOG=file -DVERSION=x.y.z-r -DOUT=file -P releases_of.cmake
# Writes the metainfo releases that cmake/Releases.cmake reads from a changelog.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/Releases.cmake)
qd4715_read_releases(CHANGELOG ${CHANGELOG} VERSION ${VERSION} OUT_XML xml)
file(WRITE ${OUT} "${xml}")
