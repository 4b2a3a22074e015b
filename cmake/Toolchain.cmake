# Compiler, linker and sanitizer settings shared by every target.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET default)

find_program(MQ_CCACHE ccache)
if(MQ_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${MQ_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${MQ_CCACHE})
endif()

# lld first: mold 1.10 lays out the read-only-after-relocation segment of large test programs so that the
# loader cannot protect it, and such a program fails to start.
find_program(MQ_LLD ld.lld)
find_program(MQ_MOLD mold)
if(MQ_LLD)
  add_link_options(-fuse-ld=lld)
elseif(MQ_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Battles must give the same results on every peer and every build.
add_compile_options(-ffp-contract=off -fno-fast-math)
add_compile_definitions(MSGPACK_NO_BOOST)

set(MQ_WARNINGS -Wall -Wextra -Wshadow -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 reports bounds and overlap faults inside std::string's own copies at -O2 that are not there.
  list(APPEND MQ_WARNINGS -Wno-array-bounds -Wno-restrict -Wno-stringop-overflow)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # Nodes add init() and show() overloads of their own beside the engine's, as the engine's pattern has it.
  list(APPEND MQ_WARNINGS -Wno-overloaded-virtual)
endif()

set(MQ_SANITIZE "" CACHE STRING "Sanitizers, as a list: address;undefined, thread, fuzzer-no-link")
if(MQ_SANITIZE)
  list(JOIN MQ_SANITIZE "," mq_san)
  add_compile_options(-fsanitize=${mq_san} -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  string(REPLACE "fuzzer-no-link," "" mq_san_link "${mq_san}")
  string(REPLACE "fuzzer-no-link" "" mq_san_link "${mq_san_link}")
  if(mq_san_link)
    add_link_options(-fsanitize=${mq_san_link})
  endif()
endif()
option(MQ_FUZZ "Build the fuzz targets" OFF)
if(MQ_FUZZ)
  # RapidJSON's own stack offsets a null pointer by zero-sized pushes; the fuzzers hunt our faults.
  add_compile_options(-fno-sanitize=pointer-overflow)
endif()

# Applies the project's warnings to one of our own targets.
function(mq_warnings target)
  target_compile_options(${target} PRIVATE ${MQ_WARNINGS})
endfunction()
