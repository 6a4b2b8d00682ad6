# Run by CPack once it has installed the package's files, before it packs
# them: the folders it made for them have the packager's umask in their
# modes, which even CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS only asks
# for through it. Each becomes 0755, as Debian's are, so that two packagers
# with other umasks make the same bytes. The files have their modes from
# install() already.
file(CHMOD_RECURSE "${CPACK_TEMPORARY_DIRECTORY}"
     DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                           WORLD_EXECUTE)
