# g++ 11 with its own C++ runtime linked in, as RHEL 9 and its rebuilds ship
# it or as any static link with GCC 11 has it (package g++-11).
set(CMAKE_CXX_COMPILER g++-11)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libstdc++ -static-libgcc")
