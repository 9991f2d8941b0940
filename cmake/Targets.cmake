# Every .cpp file beneath the given folders, but for the main.cpp of a program.
function(quillory_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# quillory_library(name [OPTIMIZED] FOLDERS folder...)
# OPTIMIZED is for code that runs on every frame of every test: it is optimised in the debug build too.
function(quillory_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "OPTIMIZED" "" "FOLDERS")
    quillory_sources(sources ${ARG_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    if(ARG_OPTIMIZED)
        target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
        quillory_use_precompiled(${name} optimized)
    else()
        quillory_use_precompiled(${name} plain)
    endif()
endfunction()

# A program that loads templates. Components register themselves and are otherwise named only in XML, so the
# linker must keep every object of the layers that the program uses.
function(quillory_program name)
    add_executable(${name} ${ARGN})
    set_property(TARGET ${name} PROPERTY LINK_LIBRARY_OVERRIDE
        WHOLE_ARCHIVE,quillory_engine,quillory_common,quillory_presentation,quillory_app,quillory_driver,quillory_gallery)
    add_dependencies(${name} quillory_assets)
endfunction()
