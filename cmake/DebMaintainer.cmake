# The .deb's maintainer when QD4715_PACKAGE_MAINTAINER is not given: the packager's, as
# Debian's tools take it (DEBEMAIL, either "Name <address>" or an address completed by
# DEBFULLNAME), else the project's own address.
#   qd4715_default_maintainer(var)
function(qd4715_default_maintainer out)
  set(email "$ENV{DEBEMAIL}")
  set(name "$ENV{DEBFULLNAME}")
  if(email MATCHES "<.+@.+>")
    set(${out} "${email}" PARENT_SCOPE)
  elseif(email MATCHES "@" AND NOT name STREQUAL "")
    set(${out} "${name} <${email}>" PARENT_SCOPE)
  else()
    set(${out} "Arvencor QD4715 maintainers <qd4715@arvencor.com>" PARENT_SCOPE)
  endif()
endfunction()
