# The layers of src/, lowest first. Each is one library and may include only itself and those before it.
# `engine` holds what its named sub-folders do not: the frame loop, the scene, platform, storage, geometry, json and
# tweens. The engine's libraries each link only those beneath them that they use.
set(KAV_LAYER_FOLDERS
    core engine/image engine engine/triangulation engine/net engine/text engine/render engine/touch engine/ui
    engine/player infrastructure/logging async infrastructure model services ui/components view/globe ui/screen app
    recipes)

# Sets <result> to the position in KAV_LAYER_FOLDERS of the innermost layer holding <path> (relative to src/), or -1.
function(kav_layer_of path result)
    set(index -1)
    cmake_path(GET path PARENT_PATH folder)
    while(index EQUAL -1 AND folder)
        list(FIND KAV_LAYER_FOLDERS ${folder} index)
        cmake_path(GET folder PARENT_PATH folder)
    endwhile()
    set(${result} ${index} PARENT_SCOPE)
endfunction()

# kav_layer(<target> <folder> [<the layer beneath>]) makes a library of every source of the layer.
function(kav_layer target folder)
    set(root ${PROJECT_SOURCE_DIR}/src)
    list(FIND KAV_LAYER_FOLDERS ${folder} layer)
    file(GLOB_RECURSE candidates CONFIGURE_DEPENDS RELATIVE ${root} ${root}/${folder}/*.h ${root}/${folder}/*.cpp)
    set(files "")
    foreach(file IN LISTS candidates)
        kav_layer_of(${file} owner)
        if(owner EQUAL layer)
            list(APPEND files ${root}/${file})
        endif()
    endforeach()

    set(checked ${CMAKE_CURRENT_BINARY_DIR}/${target}.checked)
    add_custom_command(
        OUTPUT ${checked}
        COMMAND ${CMAKE_COMMAND} -DLAYER=${layer} -DROOT=${root} "-DFILES=${files}"
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
        COMMAND ${CMAKE_COMMAND} -E touch ${checked}
        DEPENDS ${files}
        COMMENT "Checking the includes of ${folder}"
        VERBATIM)

    add_library(${target} STATIC ${files} ${checked})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()
