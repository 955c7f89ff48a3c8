#pragma once
#include <QString>
#include <functional>

namespace ui {
class HtmlView;
}

// A real mouse click, as a user makes it, in the middle of the first element
// of the view's page that the CSS selector matches ("#next", "a[href^=A01]"),
// once the page is ready and the element scrolled into view. Fails the test
// when nothing matches.
void ClickInPage(ui::HtmlView* view, const QString& selector);

// ClickInPage, then waits until `followed` holds. The page's renderer drops a
// click that comes while it is still settling a page just shown (seen on a
// machine whose cores are all busy); the click is then made again, for as long
// as the view still shows that page, ready, and nothing has followed. False
// when nothing followed within about 15 s.
bool ClickInPageUntil(ui::HtmlView* view, const QString& selector, const std::function<bool()>& followed);
