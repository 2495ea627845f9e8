# harena_fuzzer(<name> LINK ...) makes fuzz/fuzz-<name> of the sources in dev/fuzz/<name>, which define
# LLVMFuzzerTestOneInput. Under the fuzz preset it is a libFuzzer program (see scripts/fuzz); under any other it only
# runs the inputs it is given. Either way a test replays dev/fuzz/<name>/corpus.
function(harena_fuzzer name)
    set(target fuzz-${name})
    harena_program(${target} FOLDERS dev/fuzz/${name} ${ARGN})
    if(NOT TARGET ${target})
        return()
    endif()
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
    target_include_directories(${target} PRIVATE dev)
    if(HARENA_FUZZ)
        target_link_options(${target} PRIVATE -fsanitize=fuzzer)
        set(replay_only -runs=0)
    else()
        target_sources(${target} PRIVATE dev/fuzz/Replay.cpp)
    endif()
    add_test(NAME ${target} COMMAND ${target} ${replay_only} ${PROJECT_SOURCE_DIR}/dev/fuzz/${name}/corpus)
endfunction()
