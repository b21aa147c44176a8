# Texts of the weekly leaderboard windows.
ENTRIES = [
    ('Leaderboard_ResetIn', 'Week ends in', 'До конца недели'),
    ('Leaderboard_DaysLeft', '{COUNT} d', '{COUNT} дн.'),
    ('Leaderboard_Empty', 'No scores yet this week. Find words to get on the board!',
     'На этой неделе ещё нет очков. Находите слова, чтобы попасть в рейтинг!'),
    ('Leaderboard_FriendsLogin', 'Log in to see how your friends are doing',
     'Войдите, чтобы видеть результаты друзей'),
    ('Leaderboard_RewardTitle', 'Last week', 'Прошлая неделя'),
    ('Leaderboard_Result', 'You took place {PLACE} with {SCORE} points',
     'Ваше место: {PLACE}, очков: {SCORE}'),
    ('Leaderboard_ResultPrize', 'Place {PLACE} with {SCORE} points: your prize is waiting!',
     'Место {PLACE}, очков: {SCORE}. Вас ждёт награда!'),
    ('Leaderboard_NoResult', 'You did not play in last week\'s leaderboard',
     'Вы не участвовали в рейтинге прошлой недели'),
]
