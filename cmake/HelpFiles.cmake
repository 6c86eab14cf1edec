# The programs' help files: each generator writes an HTML Help project, and chmcmd (Debian's
# fp-utils) compiles it at build time. Without chmcmd the projects are still written, but no help
# file is compiled or installed.
find_program(CHMCMD chmcmd)
if(NOT CHMCMD)
    message(WARNING "chmcmd (Debian package fp-utils) was not found: the help files are not compiled")
endif()

# Compiles PROJECT_DIR/NAME.hhp, written by the step whose output is STAMP, into OUTPUT_DIR/NAME.chm
# and installs it in DESTINATION. Sets NAME_HELP_FILE in the caller to what a target should depend
# on: the help file, or the stamp when nothing can be compiled.
function(domivo_help_file name project_dir output_dir stamp destination)
    if(NOT CHMCMD)
        set(${name}_HELP_FILE ${stamp} PARENT_SCOPE)
        return()
    endif()
    add_custom_command(
        OUTPUT ${output_dir}/${name}.chm
        COMMAND sh ${PROJECT_SOURCE_DIR}/tools/compile_chm.sh ${CHMCMD} ${project_dir} ${name}.hhp
        COMMAND ${CMAKE_COMMAND} -E copy ${project_dir}/${name}.chm ${output_dir}/${name}.chm
        DEPENDS ${stamp} ${PROJECT_SOURCE_DIR}/tools/compile_chm.sh
        COMMENT "Compiling ${name}.chm")
    install(FILES ${output_dir}/${name}.chm DESTINATION ${destination})
    set(${name}_HELP_FILE ${output_dir}/${name}.chm PARENT_SCOPE)
endfunction()
