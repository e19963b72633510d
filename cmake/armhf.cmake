# 32-bit ARM Linux with hardware floating point (Debian armhf, Raspberry Pi
# OS), with Debian's cross compiler (package g++-arm-linux-gnueabihf).
set(CMAKE_SYSTEM_PROCESSOR armv7)
set(calka_triple arm-linux-gnueabihf)
set(calka_qemu arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
