# What each folder of the engine wraps. None of it shows in the engine's headers.

# json/
kav_link_packages(kav_engine simdjson nlohmann_json)

# net/
kav_link_packages(kav_engine libcurl openssl)

# player/
kav_link_packages(kav_engine sdl2)

# render/
kav_link_packages(kav_engine egl glesv2)

# text/
kav_link_packages(kav_engine freetype2 harfbuzz)

# CGAL is all headers. Its interval arithmetic switches the rounding mode, and it is by far the dearest file to optimise.
kav_link_packages(kav_engine gmpxx mpfr)
set_source_files_properties(engine/geometry/triangulation.cpp PROPERTIES COMPILE_OPTIONS "-frounding-math;-O1;-g0")
