# The engine's libraries, in the order of their layers, and what each wraps. None of it shows in their headers.

# The frame loop, the scene, platform, storage, geometry, json and tweens: what every test of the engine needs.
kav_layer(kav_runtime engine kav_image glm::glm)
kav_link_packages(kav_runtime simdjson nlohmann_json)

# Alone, so that it could be replaced, and linked only by those that cut shapes into triangles.
# CGAL is all headers. Its interval arithmetic switches the rounding mode, and it is by far the dearest file to optimise.
kav_layer(kav_triangulation engine/triangulation kav_runtime)
kav_link_packages(kav_triangulation gmpxx mpfr)
set_source_files_properties(engine/triangulation/triangulation.cpp PROPERTIES COMPILE_OPTIONS "-frounding-math;-O1;-g0")

kav_layer(kav_net engine/net kav_runtime)
kav_link_packages(kav_net libcurl openssl)

kav_layer(kav_text engine/text kav_runtime)
kav_link_packages(kav_text freetype2 harfbuzz)

kav_layer(kav_render engine/render kav_text)
kav_link_packages(kav_render egl glesv2)

kav_layer(kav_touch engine/touch kav_render)

kav_layer(kav_ui engine/ui kav_touch)

kav_layer(kav_player engine/player kav_touch)
kav_link_packages(kav_player sdl2)

# The whole engine but the triangulation, for the tools that drive the application.
add_library(kav_engine INTERFACE)
target_link_libraries(kav_engine INTERFACE kav_net kav_ui kav_player)
