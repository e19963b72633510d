# 64-bit little-endian MIPS Linux (Debian mips64el), with Debian's cross
# compiler (package g++-mips64el-linux-gnuabi64).
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(calka_triple mips64el-linux-gnuabi64)
set(calka_qemu mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
