# The three section tables, generated from the published section data in
# assets/sections/*.csv.

add_executable(make_sections ${CMAKE_CURRENT_LIST_DIR}/make_sections.cpp)
target_link_libraries(make_sections PRIVATE qvrcore)
target_compile_options(make_sections PRIVATE ${QVR_WARNINGS})

set(SECTION_TABLES)
foreach(table "he;hegeom.dat;HE A B M" "ipe;ipegeom.dat;IPE" "american;american.dat;W shapes")
    list(GET table 0 source)
    list(GET table 1 output)
    list(GET table 2 series)
    set(csv ${CMAKE_SOURCE_DIR}/assets/sections/${source}.csv)
    add_custom_command(
        OUTPUT ${APP_DIR}/${output}
        COMMAND make_sections "${series}" ${csv} ${APP_DIR}/${output}
        DEPENDS make_sections ${csv}
        COMMENT "Writing the section table ${output}")
    list(APPEND SECTION_TABLES ${APP_DIR}/${output})
endforeach()
add_custom_target(sections_data DEPENDS ${SECTION_TABLES})
set_property(GLOBAL APPEND PROPERTY APP_DATA_TARGETS sections_data)
