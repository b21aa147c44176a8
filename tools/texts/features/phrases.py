"""Texts of the weekly phrase popup."""

ENTRIES = [
    ('WeeklyPhrase_EndsIn', 'The phrase changes in', 'Фраза сменится через'),
    ('WeeklyPhrase_Finish', 'Find the golden letters in levels to reveal the phrase before the week ends!',
     'Находите золотые буквы в уровнях и откройте фразу до конца недели!'),
    ('WeeklyPhrase_Next', 'Well done! A new phrase is waiting for you next week.',
     'Отлично! На следующей неделе вас ждет новая фраза.'),
    ('WeeklyPhrase_None', 'The phrase of the week is on its way. Play a level to start it!',
     'Фраза недели уже в пути. Сыграйте уровень, чтобы начать!'),
    ('WeeklyPhrase_HowTo_Title', 'How it works', 'Как это работает'),
    ('WeeklyPhrase_HowTo_Text',
     'Every level hides one golden letter. Open it and tap it to add it to the phrase. '
     'Collect every letter before Monday morning to win a chest!',
     'В каждом уровне спрятана одна золотая буква. Откройте ее и нажмите, чтобы добавить во фразу. '
     'Соберите все буквы до утра понедельника и получите сундук!'),
]
