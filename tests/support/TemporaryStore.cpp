#include "support/TemporaryStore.h"

using namespace Qt::StringLiterals;

TemporaryStore::TemporaryStore()
    : m_container(ModelContainer::open(m_dir.filePath(u"store.sqlite"_s)))
{
}

// The store closes before its folder goes.
TemporaryStore::~TemporaryStore()
{
    m_container.reset();
}

QString TemporaryStore::path() const
{
    return m_dir.filePath(u"store.sqlite"_s);
}
