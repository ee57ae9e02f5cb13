# shellcheck shell=bash
# shellcheck disable=SC2034 # read by the scripts that source this file
# The row of keys both runs of examples/controls type into its dialog, and what its OK must then
# write. A word is a key (Tab, Space, Down, Enter, F4, Right, Left, End); "text:..." is typed.
# Name; the check box; the 3-state box twice; Medium of the radio group; two strings down the
# sorted list, then the next one beginning with k; the first and the third of the extras; the
# drop-down list one down, dropped with F4 and one more, closed with Enter; a city typed; the
# simple combo box one down; the scroll bar two right, to its end and one back; OK.
controls_keys=(text:Ann Tab Space Tab Space Space Tab Down Tab Down Down text:k
  Tab Space Down Down Space Tab Down F4 Down Enter Tab text:Lima Tab Down
  Tab Right Right End Left Enter)
controls_expected=$'name: Ann\r\ntoast: checked\r\njam: indeterminate\r\nsize: medium\r
fruit: 6 Kiwi\r\nextras: 2 Cheese Onions\r\ndrink: 2 Tea\r\ncity: Lima\r\ncolour: 1 Green\r
level: 9\r\n'
