/*
 * Reads a device file's owner, group and mode, then compares the process's current groups with the
 * group database to tell whether a membership exists that this process lacks. The membership check
 * runs only when the group can both read and write the device. Off Unix the result stays at its
 * defaults.
 */
#include "DeviceAccess.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#endif

namespace qd {

QString ModeText(unsigned mode)
{
#ifdef Q_OS_UNIX
    QString text;
    // Character 0 is the file type, so the permission letters fill 1 to 9; a character device of
    // mode 0660 gives "crw-rw----".
    text += S_ISCHR(mode) ? u'c' : S_ISDIR(mode) ? u'd' : S_ISBLK(mode) ? u'b' : S_ISLNK(mode) ? u'l' : u'-';
    const char *letters = "rwxrwxrwx";
    for (int bit = 0; bit < 9; ++bit)
        text += (mode & (0400u >> bit)) ? QChar::fromLatin1(letters[bit]) : QChar(u'-');
    // The special bits share the execute positions: lower case means execute is also set, upper
    // case that it is not.
    if (mode & S_ISUID)
        text[3] = text[3] == u'x' ? u's' : u'S';
    if (mode & S_ISGID)
        text[6] = text[6] == u'x' ? u's' : u'S';
    if (mode & S_ISVTX)
        text[9] = text[9] == u'x' ? u't' : u'T';
    return text;
#else
    Q_UNUSED(mode);
    return {};
#endif
}

DeviceAccess DeviceAccessOf(const QString &device)
{
    DeviceAccess a;
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(device).constData(), &st) != 0)
        return a;
    a.known = true;
    const passwd *owner = ::getpwuid(st.st_uid);
    // An id without a database entry is shown as its number.
    a.owner = owner ? QString::fromLocal8Bit(owner->pw_name) : QString::number(st.st_uid);
    const group *g = ::getgrgid(st.st_gid);
    a.group = g ? QString::fromLocal8Bit(g->gr_name) : QString::number(st.st_gid);
    a.mode = ModeText(st.st_mode);
    a.groupMayUse = st.st_gid != 0 && (st.st_mode & S_IRGRP) && (st.st_mode & S_IWGRP);
    if (!a.groupMayUse)
        return a;
    // In the group now?
    std::vector<gid_t> groups(size_t(qMax(0, ::getgroups(0, nullptr))));
    groups.resize(size_t(qMax(0, ::getgroups(int(groups.size()), groups.data()))));
    // The effective group is tested separately because getgroups() need not include it.
    bool member = ::getegid() == st.st_gid;
    for (const gid_t id : groups)
        member = member || id == st.st_gid;
    // Listed there by the group database?
    const passwd *me = ::getpwuid(::geteuid());
    // A user's primary group comes from the passwd entry, as gr_mem may not list its members.
    bool listed = me && me->pw_gid == st.st_gid;
    for (char **name = g ? g->gr_mem : nullptr; me && name && *name; ++name)
        listed = listed || qstrcmp(*name, me->pw_name) == 0;
    a.joinedSinceLogin = listed && !member;
#else
    Q_UNUSED(device);
#endif
    return a;
}

} // namespace qd
