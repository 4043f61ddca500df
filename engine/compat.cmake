# Adapting profile arguments to the FFmpeg at hand (what the build offers, learned from the
# program, and the rules that rewrite what it no longer takes) and to the input file (what it
# holds, read by ffprobe, and the rules that add what the encoders need).
add_library(kestrine_compat STATIC
    ${CMAKE_CURRENT_LIST_DIR}/FFmpegCapabilities.cpp ${CMAKE_CURRENT_LIST_DIR}/FFmpegCapabilities.h
    ${CMAKE_CURRENT_LIST_DIR}/FFmpegHelp.cpp ${CMAKE_CURRENT_LIST_DIR}/FFmpegHelp.h
    ${CMAKE_CURRENT_LIST_DIR}/CapabilityProbe.cpp ${CMAKE_CURRENT_LIST_DIR}/CapabilityProbe.h
    ${CMAKE_CURRENT_LIST_DIR}/LoaderTrace.cpp ${CMAKE_CURRENT_LIST_DIR}/LoaderTrace.h
    ${CMAKE_CURRENT_LIST_DIR}/CapabilityCache.cpp ${CMAKE_CURRENT_LIST_DIR}/CapabilityCache.h
    ${CMAKE_CURRENT_LIST_DIR}/ParamsAdapter.cpp ${CMAKE_CURRENT_LIST_DIR}/ParamsAdapter.h
    ${CMAKE_CURRENT_LIST_DIR}/ParamTokens.h
    ${CMAKE_CURRENT_LIST_DIR}/InputProbe.cpp ${CMAKE_CURRENT_LIST_DIR}/InputProbe.h
    ${CMAKE_CURRENT_LIST_DIR}/InputRules.cpp ${CMAKE_CURRENT_LIST_DIR}/InputRules.h
)
target_link_libraries(kestrine_compat PUBLIC kestrine_base kestrine_platform_core Qt6::Core PRIVATE kestrine_warnings)

# The probes' timing, printed: kestrine_probe_bench [ffmpeg] [runs]
add_executable(kestrine_probe_bench ${PROJECT_SOURCE_DIR}/bench/ProbeBench.cpp)
target_link_libraries(kestrine_probe_bench PRIVATE kestrine_compat kestrine_warnings)
