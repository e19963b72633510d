# 64-bit little-endian POWER Linux (Debian ppc64el), with Debian's cross
# compiler (package g++-powerpc64le-linux-gnu).
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(calka_triple powerpc64le-linux-gnu)
set(calka_qemu ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
