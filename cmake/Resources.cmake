# The packaged resources are gathered in one folder beside bin/, where the programs look for them.
set(KAV_RESOURCES ${CMAKE_BINARY_DIR}/resources)

# What the sample server serves lies beside them.
set(KAV_SAMPLE ${CMAKE_BINARY_DIR}/sample)

add_custom_target(resources ALL)

# kav_resources(<name> <generated file>...) makes the files part of the target `resources`.
function(kav_resources name)
    add_custom_target(${name}_resources DEPENDS ${ARGN})
    add_dependencies(resources ${name}_resources)
endfunction()

# kav_copy_resources(<name> <from folder> <to folder, relative to the resources>) packages a folder as it is.
function(kav_copy_resources name from to)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${from} ${from}/*)
    set(copies "")
    foreach(file IN LISTS files)
        cmake_path(SET copy NORMALIZE ${KAV_RESOURCES}/${to}/${file})
        add_custom_command(OUTPUT ${copy} COMMAND ${CMAKE_COMMAND} -E copy ${from}/${file} ${copy}
                           DEPENDS ${from}/${file} COMMENT "Packaging ${file}" VERBATIM)
        list(APPEND copies ${copy})
    endforeach()
    kav_resources(${name} ${copies})
endfunction()
