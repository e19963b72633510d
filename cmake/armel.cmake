# 32-bit ARM Linux with software floating point (Debian armel), with Debian's
# cross compiler (package g++-arm-linux-gnueabi).
set(CMAKE_SYSTEM_PROCESSOR arm)
set(calka_triple arm-linux-gnueabi)
set(calka_qemu arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
