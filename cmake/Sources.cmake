# Sources are picked up by folder, so adding a file needs no edit here.
function(gc_glob out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  list(FILTER files EXCLUDE REGEX "/fuzz/")  # fuzz targets are programs of their own
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# One GoogleTest executable per folder of tests/.
function(gc_test_suite name dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT found)
    return()
  endif()
  add_executable(${name} ${found})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  # The game finds its data folder next to or above its program; a build folder outside the
  # checkout has none, so the tests name the checkout's.
  target_compile_definitions(${name} PRIVATE GC_TESTDATA_DIR="${CMAKE_SOURCE_DIR}/testdata"
    GC_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
