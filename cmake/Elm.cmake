# Warnings as errors for our own code only; sanitizer flags for everything we build.
# -Wrestrict is off: GCC 12 reports false positives inside std::string at -O3 (GCC bug 105329).
set(ELM_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

# Programmer errors (ELM_VERIFY) stop debug and sanitizer builds; release builds log them.
if(ELM_SANITIZE OR CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_compile_definitions(ELM_VERIFY_FATAL=1)
endif()
# Checking builds are built for their reports, not their speed: -O1 with line tables keeps the
# reports exact and compiles in half the time of -O2 with full debug information.
if(ELM_SANITIZE OR ELM_FUZZ)
  add_compile_options(-O1 -g1)
endif()
if(ELM_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
if(ELM_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

# elm_library(NAME DIR DEPS...): a static library of every .cpp in DIR (recursively for the game).
function(elm_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  if(NOT srcs)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${ELM_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
