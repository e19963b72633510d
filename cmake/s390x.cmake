# IBM Z (s390x, big-endian) Linux, with Debian's cross compiler (package
# g++-s390x-linux-gnu).
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(calka_triple s390x-linux-gnu)
set(calka_qemu s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
