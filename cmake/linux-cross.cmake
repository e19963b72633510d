# Cross-builds for Linux on another processor with Debian's cross compiler for
# calka_triple (package g++-<triple>), linked statically so that qemu-user runs
# the programs without the target's libraries. Included by the toolchain file
# of each target, which sets calka_triple and CMAKE_SYSTEM_PROCESSOR first.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_CXX_COMPILER ${calka_triple}-g++)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(CMAKE_FIND_ROOT_PATH /usr/${calka_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Lets CMake run what it builds here (try_run, and any test it is given),
# where the processor is not this machine's own.
if(calka_qemu)
  find_program(CALKA_QEMU_${calka_qemu} NAMES ${calka_qemu})
  if(CALKA_QEMU_${calka_qemu})
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CALKA_QEMU_${calka_qemu}})
  endif()
endif()
