/*
 * Switches antialiasing on at construction, so curved edges are painted smoothly.
 */
#include "DesignSystem/RoundedItem.h"

RoundedItem::RoundedItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}
