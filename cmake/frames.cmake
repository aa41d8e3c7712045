# add_frame(NAME source...)
#
# A subsystem's shared code as the static library NAME, built from the
# sources of the folder that calls it; that folder is on the include path of
# every program that links NAME, and so are the console's headers.
function(add_frame name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC console_headers)
endfunction()
