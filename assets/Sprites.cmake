# Rasterises sprites/<name>.svg as sprites/<name>.png, large enough for the engine to scale down for any screen.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(pixels_per_unit 8)
set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/engine/render/sprite.cpp TARGET_DIRECTORY kav_render
             APPEND PROPERTY COMPILE_DEFINITIONS KAV_SPRITE_PIXELS_PER_UNIT=${pixels_per_unit})

file(GLOB drawings CONFIGURE_DEPENDS sprites/*.svg)
set(sprites "")
foreach(drawing IN LISTS drawings)
    cmake_path(GET drawing STEM name)
    set(sprite ${KAV_RESOURCES}/sprites/${name}.png)
    add_custom_command(OUTPUT ${sprite} COMMAND ${RSVG_CONVERT} --zoom ${pixels_per_unit} --output ${sprite} ${drawing}
                       DEPENDS ${drawing} COMMENT "Rasterising ${name}" VERBATIM)
    list(APPEND sprites ${sprite})
endforeach()
kav_resources(sprite ${sprites})
