# Precompiled library headers. CMake's own support writes the checkout's path into the result, after which ccache
# shares nothing between checkouts. These come with a checksum of their preprocessed text, which ccache reads instead.
string(TOUPPER "${CMAKE_BUILD_TYPE}" BUILD_TYPE)
separate_arguments(PRECOMPILED_FLAGS UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${BUILD_TYPE}}")
get_directory_property(SHARED_OPTIONS COMPILE_OPTIONS)
list(APPEND PRECOMPILED_FLAGS -std=c++20 -DFMT_SHARED ${SHARED_OPTIONS} -x c++-header)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/precompiled)

function(quillory_precompile variant)
    set(header ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
    set(output ${PROJECT_BINARY_DIR}/precompiled/${variant}.pch)
    set(compile ${CMAKE_CXX_COMPILER} ${PRECOMPILED_FLAGS} ${ARGN} ${header})
    add_custom_command(OUTPUT ${output}
        COMMAND ${compile} -fpch-instantiate-templates -Xclang -fno-pch-timestamp -MD -MF ${output}.d -o ${output}
        COMMAND ${compile} -E -P -dD | sha256sum > ${output}.sum
        DEPENDS ${header} DEPFILE ${output}.d COMMENT "Precompiling the ${variant} headers")
    add_custom_target(precompiled_${variant} DEPENDS ${output})
endfunction()

quillory_precompile(plain)
quillory_precompile(optimized $<$<CONFIG:Debug>:-O1>)
quillory_precompile(tests -DQUILLORY_PRECOMPILE_TESTS -DGTEST_HAS_PTHREAD=1)

# quillory_use_precompiled(target plain|optimized|tests)
function(quillory_use_precompiled target variant)
    set(output ${PROJECT_BINARY_DIR}/precompiled/${variant}.pch)
    target_compile_options(${target} PRIVATE "SHELL:-include-pch ${output}")
    add_dependencies(${target} precompiled_${variant})
    get_target_property(sources ${target} SOURCES)
    set_property(SOURCE ${sources} APPEND PROPERTY OBJECT_DEPENDS ${output})
endfunction()
