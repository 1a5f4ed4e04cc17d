# Writes what CMake knows of each target of src/ (its folder, its sources, what it links) to
# <build>/nolvar-link-graph.txt once every folder has been read. cmake/check_includes.py reads it to
# refuse a source that includes a header of a library its target does not link.
#
# One line per target, fields separated by tabs:
#   <target> <source folder> <sources, ;-separated> <linked items, ;-separated>
# The linked items are the target's own and its interface's, as written (generator expressions and
# all); the check keeps the names that are targets of the file.

# nolvar_collect_targets(<folder> <out>): the library and program targets of <folder> and the
# folders below it.
function(nolvar_collect_targets folder out)
    set(found)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|SHARED_LIBRARY|INTERFACE_LIBRARY|EXECUTABLE)$")
            list(APPEND found ${target})
        endif()
    endforeach()
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder IN LISTS subfolders)
        nolvar_collect_targets(${subfolder} below)
        list(APPEND found ${below})
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

function(nolvar_write_link_graph)
    set(targets)
    get_property(folders DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
    foreach(folder IN LISTS folders)
        if(folder MATCHES "^${PROJECT_SOURCE_DIR}/src/")
            nolvar_collect_targets(${folder} below)
            list(APPEND targets ${below})
        endif()
    endforeach()
    set(content "")
    foreach(target IN LISTS targets)
        get_target_property(folder ${target} SOURCE_DIR)
        get_target_property(type ${target} TYPE)
        set(sources)
        set(links)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(sources ${target} SOURCES)
            get_target_property(links ${target} LINK_LIBRARIES)
        endif()
        get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
        foreach(list IN ITEMS sources links interface)
            if(NOT ${list})
                set(${list} "")
            endif()
        endforeach()
        list(APPEND links ${interface})
        # A tab or a line break inside an item would split the line; neither occurs in a target
        # name or a path of this tree.
        string(APPEND content "${target}\t${folder}\t${sources}\t${links}\n")
    endforeach()
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/nolvar-link-graph.txt CONTENT "${content}" @ONLY)
endfunction()

cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL nolvar_write_link_graph)
