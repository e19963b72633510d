# 64-bit ARM Linux, with Debian's cross compiler (package
# g++-aarch64-linux-gnu).
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(calka_triple aarch64-linux-gnu)
set(calka_qemu aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
