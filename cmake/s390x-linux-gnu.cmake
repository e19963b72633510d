# IBM Z (s390x) Linux, big-endian, run here under qemu-s390x (package
# qemu-user). Used by the `s390x` preset.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(calka_triple s390x-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
