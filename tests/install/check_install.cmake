# Installs the build into a fresh prefix and checks that the program folder
# holds what the program reads beside its executable: the translation table,
# the three section tables and every picture of the build's app folder.
#     cmake -DBUILD_DIR=... -DAPP_DIR=... -DPREFIX=... -DPROGRAM_DIR=lib/qvr -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(folder ${PREFIX}/${PROGRAM_DIR})
foreach(name qvr Langues hegeom.dat ipegeom.dat american.dat)
    if(NOT EXISTS ${folder}/${name})
        message(FATAL_ERROR "${name} is not installed in ${folder}")
    endif()
endforeach()
file(GLOB_RECURSE built RELATIVE ${APP_DIR}/pictures ${APP_DIR}/pictures/*.png)
file(GLOB_RECURSE installed RELATIVE ${folder}/pictures ${folder}/pictures/*.png)
list(LENGTH built builtCount)
if(builtCount EQUAL 0)
    message(FATAL_ERROR "the build holds no pictures")
endif()
if(NOT built STREQUAL installed)
    message(FATAL_ERROR "pictures installed differ from the build's: ${installed}")
endif()
file(REMOVE_RECURSE ${PREFIX})
