# emscripten's own toolchain file, found beside the emcc on the PATH (a
# distribution's package or an SDK), so that the preset names no install path.
find_program(CUBIC_EMCC emcc REQUIRED)
get_filename_component(cubic_emcc_real "${CUBIC_EMCC}" REALPATH)
get_filename_component(cubic_emscripten_root "${cubic_emcc_real}" DIRECTORY)
include("${cubic_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")
