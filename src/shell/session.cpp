/*
 * One shared state, built on first call, and the shared connection.
 */
#include "session.h"

namespace mdlTarvelo {

SessionState &session()
{
    static SessionState state;
    return state;
}

platform::Db &Conn()
{
    return platform::Db::shared();
}

} // namespace mdlTarvelo
