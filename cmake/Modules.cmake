# Helpers shared by the module libraries, the programs and the tests.

# Compile settings of our own code (not of third-party sources).
function(domivo_compile_settings target)
    target_compile_definitions(${target} PRIVATE WINVER=0x0601 _WIN32_WINNT=0x0601 NOMINMAX STRICT)
    target_compile_options(${target} PRIVATE
        $<$<COMPILE_LANGUAGE:C,CXX>:-msse2 -mfpmath=sse -Wall -Wextra -Werror -Wno-missing-field-initializers>)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# A module: a static library of one folder under src/.
function(domivo_module name)
    add_library(${name} STATIC ${ARGN})
    domivo_compile_settings(${name})
    set_property(GLOBAL APPEND PROPERTY DOMIVO_MODULES ${name})
endfunction()

# The platform libraries every program and test links.
set(DOMIVO_SYSTEM_LIBS
    user32 gdi32 comctl32 comdlg32 shell32 shlwapi ole32 oleaut32 uuid winmm
    opengl32 glu32 gdiplus winspool vfw32 version)

# Links every module as one group: the design model calls the higher modules through the small
# headers core/needs_*.h, so the modules resolve each other in both directions.
function(domivo_link_modules target)
    get_property(modules GLOBAL PROPERTY DOMIVO_MODULES)
    string(REPLACE ";" "," group "${modules}")
    target_link_libraries(${target} PRIVATE "$<LINK_GROUP:RESCAN,${group}>" ${DOMIVO_SYSTEM_LIBS})
    target_link_options(${target} PRIVATE -static)
endfunction()

# A resource-only library (language resources, test fixtures) from one .rc file.
function(domivo_resource_library name rc_file)
    add_library(${name} MODULE ${rc_file})
    set_target_properties(${name} PROPERTIES PREFIX "" LINKER_LANGUAGE C)
    target_link_options(${name} PRIVATE -nostdlib -Wl,-e,0 -s)
    target_compile_definitions(${name} PRIVATE RESOURCE_LIBRARY)
endfunction()
