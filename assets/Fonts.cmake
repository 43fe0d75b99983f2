# Packages the fonts from where the system has them, as fonts/<name>.
set(fonts "")
foreach(name Inter-Light.otf Inter-Regular.otf Inter-Medium.otf Inter-SemiBold.otf Inter-Bold.otf DejaVuSans.ttf)
    string(MAKE_C_IDENTIFIER KAV_FONT_${name} font)
    find_file(${font} ${name} PATHS ${CMAKE_SYSTEM_PREFIX_PATH}
              PATH_SUFFIXES share/fonts/opentype/inter share/fonts/truetype/dejavu REQUIRED)
    set(copy ${KAV_RESOURCES}/fonts/${name})
    add_custom_command(OUTPUT ${copy} COMMAND ${CMAKE_COMMAND} -E copy ${${font}} ${copy}
                       DEPENDS ${${font}} COMMENT "Packaging ${name}" VERBATIM)
    list(APPEND fonts ${copy})
endforeach()
kav_resources(font ${fonts})
