# Texts of the daily tasks and achievements window.
ENTRIES = [
    ("Tasks_NewTasksIn", "New tasks in", "Новые задания через"),
    ("Tasks_Collected", "Done!", "Получено!"),
    ("Tasks_NoTasks", "New tasks are on their way", "Новые задания уже в пути"),
]
