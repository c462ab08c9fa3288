# bw_library(NAME DIR [DEPS ...]): a static library of every .cpp below src/DIR.
# Headers are included from src/, as "platform/display/Sprite.h".
function(bw_library name)
  cmake_parse_arguments(BW "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS BW_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "// no sources yet\n")
    set(sources ${stub})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${BW_DEPS})
endfunction()

# bw_tests(NAME DIRS DIR... [DEPS ...]): one GoogleTest executable of every .cpp below the
# folders tests/DIR. A listed folder may be absent or empty while its code is still to come
# (it is named in the configure output), as long as another listed folder has tests; an
# executable with no test source at all is an error, so that no suite vanishes unnoticed.
function(bw_tests name)
  cmake_parse_arguments(BW "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  set(without)
  foreach(dir IN LISTS BW_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
    if(NOT found)
      list(APPEND without tests/${dir})
    endif()
    list(APPEND sources ${found})
  endforeach()
  list(JOIN without ", " without)
  if(NOT sources)
    message(FATAL_ERROR "${name}: no test sources in ${without}")
  endif()
  if(without)
    message(STATUS "${name}: no tests yet in ${without}")
  endif()
  # Each test runs in a runtime of its own (tests/RuntimePerTest.cpp).
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/RuntimePerTest.cpp)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${BW_DEPS} platform GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE BW_BINARY_DIR="${PROJECT_BINARY_DIR}"
                                             BW_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  include(GoogleTest)
  # ctest names a parameterised case as gtest does, by its name generator's name (a value
  # printed into the name would be unreadable for most of the cases' types).
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
  set_property(GLOBAL APPEND PROPERTY BW_TEST_EXECUTABLES $<TARGET_FILE:${name}>)
endfunction()
