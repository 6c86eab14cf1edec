# Helpers shared by the module libraries, the programs and the tests.
#
# The modules and who may call whom
# ---------------------------------
# The modules are static libraries stacked in one order, from the bottom up:
#
#   mouse3d, photorender   layers of our own for platform pieces (called like Windows itself)
#   core                   the design model: records, geometry, units, selection flags, transforms
#   io                     the model's streams: design, exchange, undo and recovery files
#   content                libraries, materials, palettes, plants, texture and plant files
#   building               every object's shape (walls, slabs, decks, stairs, roofs, parts),
#                          rooms, doors, windows, cabinets, framing, property panels
#   plan                   the plan view, its tools and their dispatch, snapping
#   view3d                 the 3D scene built from everything below, 3D and elevation views
#   exchange               add-ons, import, export, printing
#   shell                  the frame, menus, commands, panes, preferences
#
# A module calls the modules below it directly and never one above it: a program links the
# modules top-down in one pass (no group that resolves both ways), so an upward call does not
# link; the module_order test (tools/check_module_order.py) reads the built libraries and the
# needs objects for calls that run upward all the same. Where a lower module needs an effect that
# only a higher one can bring about (redraw the plan, refresh the 3D scene, rebuild rooms,
# regenerate a wall, show a marker or a pane), it calls a function declared in
# core/needs/needs_<topic>.h. Each of those headers has one owner module, named
# in its first line, which implements every function it declares; any module below the owner may
# call them.
#
# Where a new function goes: into the lowest module whose records and work it needs. A function
# two higher modules both want (say wall geometry that rooms and the plan tools share) goes down to
# the lower of the two, or into core when it is the model's own rule. A needs header is the answer
# only for an effect outside the caller's reach, never to save moving a function.
#
# Where an object's shape is made: everything that turns an object's record into its shape
# (outlines, bands, side strips, cut-outs, generated parts, the geometry a companion program
# measures) lives in building, or in core where it is the model's own rule. The model asks for it
# through one entry, RegenerateObject(object, reason) of core/needs/needs_generation.h, which
# building answers by the object's kind. The generation of doors, stairs, cabinets and framing
# that is still to come goes behind that entry too, never into a switch of the model's own or a
# needs function per kind. plan and view3d draw and edit shapes; neither makes one another
# program needs.
#
# How the needs functions link: the source files that implement them are listed after NEEDS in
# their module (src/CMakeLists.txt). They are compiled as objects that every program and every
# test above the model links whole, before the module libraries, so the model's calls find them
# whatever the order. The model's own test programs (core_tests, io_tests) link no module above io:
# they link recording fakes generated from the headers (tools/make_needs_fakes.py,
# tests/support/needs_calls.h), through which a test sees what the model asked of the rest.
#
# Companion programs (the estimator, the image scaler, a later workshop) link the model, content,
# building and their own modules only, never the modules of the design program's windows
# (domivo_link_companion). What the model asks of those, the program answers itself with the
# sources after ANSWERS in its module: the estimator shows no plan and no 3D view, so a redraw or
# a scene refresh is nothing to it, and its frame is the frame the model's messages belong to.

# Compile settings of our own code (not of third-party sources).
function(domivo_compile_settings target)
    target_compile_definitions(${target} PRIVATE WINVER=0x0601 _WIN32_WINNT=0x0601 NOMINMAX STRICT)
    target_compile_options(${target} PRIVATE
        $<$<COMPILE_LANGUAGE:C,CXX>:-msse2 -mfpmath=sse -Wall -Wextra -Werror -Wno-missing-field-initializers>)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# The platform libraries every program and test links.
set(DOMIVO_SYSTEM_LIBS
    user32 gdi32 comctl32 comdlg32 shell32 shlwapi ole32 oleaut32 uuid winmm
    opengl32 glu32 gdiplus winspool vfw32 version)

# A module: a static library of one folder under src/, stacked on the modules declared before it
# (declare them from the bottom up). Sources after NEEDS implement a core/needs/needs_*.h header: they
# become the object library <name>_needs instead of members of the static library. Sources after
# ANSWERS are a companion program's own answers to the needs functions of the modules it does not
# link: they become the object library <name>_answers, which only that program links.
function(domivo_module name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "NEEDS;ANSWERS")
    get_property(below GLOBAL PROPERTY DOMIVO_MODULES)
    if(ARG_UNPARSED_ARGUMENTS)
        add_library(${name} STATIC ${ARG_UNPARSED_ARGUMENTS})
        domivo_compile_settings(${name})
        target_link_libraries(${name} PUBLIC ${below} ${DOMIVO_SYSTEM_LIBS})
        set(files "$<TARGET_FILE:${name}>")
    else()
        # Every source implements a needs header: the module is its objects alone.
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${below} ${DOMIVO_SYSTEM_LIBS})
        set(files "")
    endif()
    set_property(GLOBAL APPEND PROPERTY DOMIVO_MODULES ${name})
    if(ARG_NEEDS)
        add_library(${name}_needs OBJECT ${ARG_NEEDS})
        domivo_compile_settings(${name}_needs)
        set_property(GLOBAL APPEND PROPERTY DOMIVO_NEEDS_OBJECTS ${name}_needs)
        string(APPEND files "|$<JOIN:$<TARGET_OBJECTS:${name}_needs>,|>")
    endif()
    if(ARG_ANSWERS)
        add_library(${name}_answers OBJECT ${ARG_ANSWERS})
        domivo_compile_settings(${name}_answers)
    endif()
    # What the module-order check reads of the module (tests/CMakeLists.txt).
    set_property(GLOBAL APPEND PROPERTY DOMIVO_MODULE_FILES "${name}=${files}")
endfunction()

# Links every module, top-down in one pass, with the real implementations of the needs functions:
# the programs and the test programs of the modules above the model.
function(domivo_link_modules target)
    get_property(modules GLOBAL PROPERTY DOMIVO_MODULES)
    get_property(needs GLOBAL PROPERTY DOMIVO_NEEDS_OBJECTS)
    list(REVERSE modules)
    target_link_libraries(${target} PRIVATE ${needs} ${modules} ${DOMIVO_SYSTEM_LIBS})
    target_link_options(${target} PRIVATE -static)
endfunction()

# The modules of the design program's windows. A companion program (the estimator, the image
# scaler, a later workshop) links none of them: it links the model, content, building and its own
# modules, and answers what the model asks of these four itself.
set(DOMIVO_WINDOW_MODULES plan view3d exchange shell)

# Links a companion program: its OWN libraries first, then the modules named after MODULES, each
# searched once in the stack's order from the top, the needs objects of the modules named after
# NEEDS, and the objects named after ANSWERS, the program's answers to what the model asks of the
# modules it leaves out. Nothing else is on its link line, not even what the modules link in turn,
# so a call into a module left out is an undefined reference; a module of the design program's
# windows is refused outright. The module-order test plays the same link through
# (DOMIVO_PROGRAM_FILES) and names any object of those modules the program would pull in.
function(domivo_link_companion target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "OWN;MODULES;NEEDS;ANSWERS")
    get_property(stack GLOBAL PROPERTY DOMIVO_MODULES)
    foreach(module ${ARG_MODULES} ${ARG_NEEDS})
        if(module IN_LIST DOMIVO_WINDOW_MODULES)
            message(FATAL_ERROR "${target} is a companion program: it links no module of the design "
                                "program's windows, and ${module} is one")
        elseif(NOT module IN_LIST stack)
            message(FATAL_ERROR "${target}: ${module} is not a module declared before it")
        endif()
    endforeach()
    set(objects ${ARG_ANSWERS})
    foreach(module ${ARG_NEEDS})
        list(APPEND objects ${module}_needs)
    endforeach()
    set(libraries)
    foreach(library ${ARG_OWN})
        list(APPEND libraries "$<TARGET_FILE:${library}>")
    endforeach()
    list(REVERSE stack)
    foreach(module ${stack})
        if(module IN_LIST ARG_MODULES)
            list(APPEND libraries "$<TARGET_FILE:${module}>")
        endif()
    endforeach()
    if(ARG_OWN OR ARG_MODULES)
        add_dependencies(${target} ${ARG_OWN} ${ARG_MODULES})
    endif()
    target_link_libraries(${target} PRIVATE ${objects} ${libraries} ${DOMIVO_SYSTEM_LIBS})
    target_link_options(${target} PRIVATE -static)
    set(object_files "$<JOIN:$<TARGET_OBJECTS:${target}>,|>")
    foreach(library ${objects})
        string(APPEND object_files "|$<JOIN:$<TARGET_OBJECTS:${library}>,|>")
    endforeach()
    list(JOIN libraries "|" library_files)
    set_property(GLOBAL APPEND PROPERTY DOMIVO_PROGRAM_FILES "program:${target}=${object_files}=${library_files}")
endfunction()

# Links only the design model (core and io) with the recording fakes of the needs functions: an
# upward call that bypasses the needs headers is a link error here.
function(domivo_link_model target)
    target_link_libraries(${target} PRIVATE needs_fakes io ${DOMIVO_SYSTEM_LIBS})
    target_link_options(${target} PRIVATE -static)
endfunction()

# A resource-only library (language resources, test fixtures) from one .rc file.
function(domivo_resource_library name rc_file)
    add_library(${name} MODULE ${rc_file})
    set_target_properties(${name} PROPERTIES PREFIX "" LINKER_LANGUAGE C)
    target_link_options(${name} PRIVATE -nostdlib -Wl,-e,0 -s)
    target_compile_definitions(${name} PRIVATE RESOURCE_LIBRARY)
endfunction()
