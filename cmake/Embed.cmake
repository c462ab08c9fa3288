# bw_embed(TARGET NAME FILES ...): compiles the given data files into TARGET.
# Each file becomes an entry of the table platform::embed::tables::NAME(),
# declared with BW_EMBEDDED_TABLE(NAME) from
#   #include "platform/embed/Embedded.h"
# The table is rebuilt whenever one of the files changes.
function(bw_embed target name)
  set(files ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded_${name}.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DNAME=${name} "-DFILES=${files}"
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedWrite.cmake
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/EmbedWrite.cmake
    COMMENT "Embedding ${name} data files"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
