# The game as a library, and the thin programs around it.

wallflower_layer(app FOLDERS src/app USES game)
set_source_files_properties(src/app/options.cpp PROPERTIES COMPILE_DEFINITIONS WF_VERSION="${PROJECT_VERSION}")

add_library(tool_headers INTERFACE)
target_include_directories(tool_headers INTERFACE tools)
wallflower_layer(play FOLDERS tools/play USES app tool_headers)
set_source_files_properties(tools/play/playthrough.cpp
    PROPERTIES COMPILE_DEFINITIONS WF_JOURNEYS="${PROJECT_SOURCE_DIR}/tests/journeys")
wallflower_layer(bench FOLDERS tools/bench USES play)
wallflower_layer(content_check FOLDERS tools/content-check USES play)
wallflower_layer(wiring FOLDERS tools/wiring USES play)

# Everything but the tests.
add_custom_target(programs)
add_dependencies(programs wallflower-portal)

function(wallflower_program name folder layer)
    add_executable(${name} ${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE ${layer})
    add_dependencies(${name} content)
    add_dependencies(programs ${name})
endfunction()

wallflower_program(wallflower src/app app)
wallflower_program(wallflower-play tools/play play)
wallflower_program(wallflower-bench tools/bench bench)
wallflower_program(wallflower-content-check tools/content-check content_check)
wallflower_program(wallflower-wiring tools/wiring wiring)
wallflower_program(wallflower-import-sheet tools/import-sheet gamedata)

# The game finds its content relative to itself, so the installed tree can be moved.
install(TARGETS wallflower wallflower-play RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/content DESTINATION share/wallflower)
install(FILES packaging/wallflower.desktop DESTINATION share/applications)
install(FILES content/Other/app-icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME wallflower.svg)
